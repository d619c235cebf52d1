[kambario dydis]
1710
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0
f  f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
[zmones]
  60 420
[tortai]
1
 840 420
[kazkas]
0
[puodukai]
0
[deimantai]
3
  60 1800
 420 1800
 840 1800
