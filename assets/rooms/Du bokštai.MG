[kambario dydis]
2311
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 3t 0t 0t 0t 0f  f  f  f  f  f  f  t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 0t 0t 0t 0t 0t 3t 0
t 0t 0t 3t 0t 0t 0t 0t 0t 0f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 0t 0t 0t 3
f  f  t 3f  f  f  f  f  f  t 0t 0t 3t 0t 0f  f  f  f  f  f  f  f  t 3
f  f  t 3f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3
f  f  t 3f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  t 3
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 540
[tortai]
1
 720 360
[kazkas]
0
[puodukai]
0
[deimantai]
8
  60  600
1140 1800
 120 2400
 480 2400
1140 3000
1080 4800
 300 5400
 480 5400
