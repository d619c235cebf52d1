[kambario dydis]
1611
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0f  t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  t 0f  t 0f  f  f  f  t 3f  f  
f  f  f  f  f  f  t 0f  t 0f  f  f  f  t 3f  f  
f  f  f  f  f  f  t 0f  t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  t 0f  t 0f  f  f  f  t 3f  f  
f  f  f  f  f  f  t 0f  t 0f  f  f  f  t 3f  f  
f  f  f  f  f  f  t 0f  t 0f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
8
 420  600
 420 1800
 660 2400
 420 3000
 420 4200
 120 5400
 420 5400
 900 5400
