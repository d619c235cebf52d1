[kambario dydis]
2412
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 2t 2t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 2t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 3t 2t 2t 2f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0f  t 3t 0t 0t 0t 0f  f  t 0t 0t 0t 0t 0f  f  t 3t 0t 0t 0t 0
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
2
 180 240
 600 420
[kazkas]
0
[puodukai]
0
[deimantai]
10
  60  600
 420  600
1080  600
1320  600
1260 2400
  60 4200
 960 4200
1320 4200
 660 6000
1260 6000
