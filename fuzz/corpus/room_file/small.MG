[kambario dydis]
1310
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  t 3t 2t 2t 2t 2t 2f  f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 480
[tortai]
1
 600 480
[kazkas]
1
 300 240
[puodukai]
1
 700 240
[deimantai]
2
 120 4800
 540 2400
