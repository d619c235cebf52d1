[kambario dydis]
1810
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
[zmones]
  60 120
[tortai]
2
 540 360
 840 360
[kazkas]
0
[puodukai]
0
[deimantai]
3
 780 1200
  60 3600
 960 3600
