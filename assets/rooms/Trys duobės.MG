[kambario dydis]
2810
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0f  t 0t 0t 3t 0t 0f  t 0t 0t 3t 0t 0f  t 0t 0t 0t 0t 0t 3t 0
f  f  f  f  f  f  f  t 0f  t 0f  t 3f  t 0f  t 0f  t 3f  t 0f  t 0f  f  f  f  t 3f  
f  f  f  f  f  f  f  t 0f  t 0f  t 3f  t 0f  t 0f  t 3f  t 0f  t 0f  f  f  f  t 3f  
f  f  f  f  f  f  f  t 0f  t 0f  t 3f  t 0f  t 0f  t 3f  t 0t 0t 0f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 120
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
10
 240 1200
 660 1200
1020 1200
1440 1200
 480 3000
 840 3000
1200 3000
  60 4800
 780 4800
1260 4800
