[kambario dydis]
2015
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
1
 180 720
[kazkas]
0
[puodukai]
0
[deimantai]
13
 300  600
 780  600
  60 2400
 480 2400
 960 2400
 300 4200
 660 4200
1020 4200
  60 6000
 540 6000
 300 7800
 720 7800
1140 7800
