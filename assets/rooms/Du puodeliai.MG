[kambario dydis]
2210
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 3t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
 420 480
[tortai]
0
[kazkas]
0
[puodukai]
2
 120 240
1140 240
[deimantai]
4
  60  600
1200  600
 720 2400
 900 4800
