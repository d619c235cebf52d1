[kambario dydis]
2512
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 3t 0t 0t 0t 0f  t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 3t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  t 3f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
0
[kazkas]
1
 900  60
[puodukai]
0
[deimantai]
7
  60  600
1320  600
 780 2400
  60 4200
 720 4200
1320 4200
1080 6000
