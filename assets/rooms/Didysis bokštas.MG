[kambario dydis]
2058
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
 5403360
[tortai]
5
 540 660
 6001200
 4801920
 6002280
 5403000
[kazkas]
0
[puodukai]
0
[deimantai]
38
 360 1200
 720 1200
 300 3000
 780 3000
 360 4800
 720 4800
 300 6600
 780 6600
 360 8400
 720 8400
 30010200
 78010200
 36012000
 72012000
 30013800
 78013800
 36015600
 72015600
 30017400
 78017400
 36019200
 72019200
 30021000
 78021000
 36022800
 72022800
 30024600
 78024600
 36026400
 72026400
 30028200
 78028200
 36030000
 72030000
 30031800
 78031800
 36033600
 72033600
