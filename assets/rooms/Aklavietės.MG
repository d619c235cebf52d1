[kambario dydis]
5013
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 3t 0t 0t 0t 0t 0f  t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0f  t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0f  t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0f  t 0t 0t 0t 3t 0t 0
f  t 3f  f  f  f  f  f  f  f  t 3f  f  t 0f  f  f  f  f  f  f  f  t 3f  f  t 0f  f  f  f  f  f  f  f  f  f  f  t 0f  f  t 3f  f  f  f  f  f  t 3f  f  
f  t 3f  f  f  f  f  f  f  f  t 3f  f  t 0f  f  f  f  f  f  f  f  t 3f  f  t 0f  f  f  f  f  f  f  f  f  f  f  t 0f  f  t 3f  f  f  f  f  f  t 3f  f  
t 0t 3t 0f  t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0f  t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0f  t 3t 0t 0
f  t 3f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  
f  t 3f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
1440 120
[tortai]
2
 780 480
2100 480
[kazkas]
0
[puodukai]
0
[deimantai]
18
 180 1200
 720 1200
1620 1200
2160 1200
2820 1200
 540 3000
1200 3000
1740 3000
2040 3000
2520 3000
 300 4800
1680 4800
2640 4800
 120 6600
 600 6600
1800 6600
2340 6600
2880 6600
