[kambario dydis]
2510
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  t 0f  f  f  f  f  t 3f  f  f  f  f  t 0f  f  f  f  f  f  f  
f  f  f  f  f  t 0f  f  f  f  f  t 3f  f  f  f  f  t 0f  f  f  f  f  f  f  
t 0t 0t 0t 3t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  
f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  
f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 480
[tortai]
0
[kazkas]
2
 240  60
1080  60
[puodukai]
0
[deimantai]
6
  60  600
1320  600
 120 2400
1260 2400
 660 4800
1380 4800
