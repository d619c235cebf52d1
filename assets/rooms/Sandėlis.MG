[kambario dydis]
3012
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0
f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  
f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
2
 120 240
1440 420
[kazkas]
1
1680 600
[puodukai]
0
[deimantai]
10
  60  600
 540  600
1440  600
 600 2400
1200 2400
1620 2400
 300 4200
 840 4200
 600 6000
1260 6000
