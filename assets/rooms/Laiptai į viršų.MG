[kambario dydis]
2112
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3t 0t 0t 0t 0t 0t 0t 0f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  t 3t 0t 0t 0t 0t 0f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
 240 600
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
5
  60  600
1080  600
 600 2400
 180 4200
 900 6000
