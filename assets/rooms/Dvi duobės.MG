[kambario dydis]
2310
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0f  f  t 0t 0t 0t 0t 0t 3t 0t 0f  f  t 0t 0t 0t 0t 3t 0
f  f  f  f  t 0f  f  t 0f  f  f  f  t 3f  t 0f  f  f  f  f  f  t 3f  
f  f  f  f  t 0f  f  t 0f  f  f  f  t 3f  t 0f  f  f  f  f  f  t 3f  
f  f  f  f  t 0t 0t 0t 0f  f  f  f  t 3f  t 0f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  t 0f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
 600  60
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
4
 720  600
 300 2400
 960 4800
1140 4800
