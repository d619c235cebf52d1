[kambario dydis]
1310
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  t 0f  f  f  f  
f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
0
[kazkas]
1
 480 480
[puodukai]
0
[deimantai]
1
 720   00
