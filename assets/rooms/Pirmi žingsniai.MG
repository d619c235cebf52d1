[kambario dydis]
2010
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2f  f  f  t 2t 2t 3t 2t 2f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  
f  f  f  f  f  f  t 3f  f  t 1t 1t 1t 1t 1t 1t 1t 3t 1t 1f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 480
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
7
 120 1200
 600 1200
 960 1200
 780 3000
 240 4800
 780 4800
1080 4800
