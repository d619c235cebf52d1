[kambario dydis]
2210
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 480
[tortai]
1
 840 300
[kazkas]
0
[puodukai]
0
[deimantai]
5
  60  600
1200  600
 120 3000
 840 4800
1260 4800
