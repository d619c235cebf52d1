[kambario dydis]
1310
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
1
 300 480
[kazkas]
0
[puodukai]
3
 240 480
 480 480
 540 480
[deimantai]
1
 720   00
