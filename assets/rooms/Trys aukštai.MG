[kambario dydis]
2512
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
3
 360  60
 540 240
1020 420
[kazkas]
0
[puodukai]
0
[deimantai]
8
  60  600
1200  600
  60 2400
1080 2400
  60 4200
1380 4200
 480 6000
1260 6000
