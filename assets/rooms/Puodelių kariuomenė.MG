[kambario dydis]
2612
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
2
1020  60
 900 240
[kazkas]
0
[puodukai]
1
 300  60
[deimantai]
12
  60  600
1380  600
  60 2400
 360 2400
1200 2400
1380 2400
  60 4200
 600 4200
1320 4200
 360 6000
1020 6000
1380 6000
