[kambario dydis]
2913
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  t 2f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  t 2f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 2t 2
f  f  f  f  f  f  t 3f  f  f  f  t 2f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  t 2f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2
f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2
f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2t 2
[zmones]
  60 660
[tortai]
1
 780 480
[kazkas]
0
[puodukai]
0
[deimantai]
12
  60 1200
1080 1200
1560 1200
 120 3000
 900 3000
1620 3000
 360 4800
1200 4800
1620 4800
 420 6600
1320 6600
1620 6600
