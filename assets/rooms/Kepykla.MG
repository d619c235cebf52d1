[kambario dydis]
2612
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0f  f  t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0f  f  t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0f  f  t 3f  f  t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 3t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0
f  f  t 3f  f  f  f  f  f  t 3f  f  t 3f  f  t 3f  f  f  f  f  f  t 3f  f  f  
f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
4
 360  60
1080  60
 420 420
1320 420
[kazkas]
0
[puodukai]
0
[deimantai]
11
 480  600
 960  600
  60 2400
 420 2400
1020 2400
1380 2400
 540 4200
 900 4200
 300 6000
1080 6000
1440 6000
