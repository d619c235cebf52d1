[kambario dydis]
2510
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 3f  f  t 0t 0t 3t 0t 0f  f  t 0t 0t 3t 0t 0f  f  t 0t 0t 3t 0
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
0
[kazkas]
0
[puodukai]
1
  60 480
[deimantai]
6
 360  600
 720  600
1140  600
1380  600
 660 4800
1080 4800
