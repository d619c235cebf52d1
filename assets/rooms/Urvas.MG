[kambario dydis]
2612
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0f  f  f  t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 0t 3
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 0t 3
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
0
[kazkas]
1
 840 420
[puodukai]
0
[deimantai]
12
  60  600
 420  600
1380  600
 120 2400
 540 2400
1080 2400
1380 2400
 420 4200
 360 6000
 780 6000
1200 6000
1440 6000
