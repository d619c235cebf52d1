[kambario dydis]
3512
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0f  f  f  f  f  t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  f  f  f  f  f  t 0f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  f  f  t 0f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 3t 0t 0t 0t 0f  f  f  f  f  t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
2
 960 240
1140 420
[kazkas]
0
[puodukai]
0
[deimantai]
13
 360  600
1380  600
1980  600
 120 2400
1500 2400
 360 4200
1800 4200
  60 6000
 420 6000
 840 6000
1260 6000
1740 6000
1980 6000
