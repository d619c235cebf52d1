[kambario dydis]
1521
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 0t 0f  t 0t 0t 3t 0t 0f  t 0t 0t 0t 0
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 0f  t 0t 0t 0t 3t 0t 0t 0f  t 0t 0t 0
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
1
 7201140
[kazkas]
0
[puodukai]
0
[deimantai]
12
 780  600
  60 2400
 780 2400
 180 4200
 660 4200
  60 6000
 780 6000
 300 7800
 540 7800
  60 9600
 780 9600
 12011400
