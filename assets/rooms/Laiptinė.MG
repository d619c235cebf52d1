[kambario dydis]
1518
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 960
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
13
  60  600
 660  600
 180 2400
 720 2400
 360 4200
 660 4200
 120 6000
 420 6000
  60 7800
 480 7800
 720 7800
 360 9600
 780 9600
