[kambario dydis]
1310
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  t 0t 0t 0t 0f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
5
 300  600
 420 1800
 600 3000
 360 4800
 660 4800
