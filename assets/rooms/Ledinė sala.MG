[kambario dydis]
3012
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  t 1t 1t 1t 1t 1t 1t 1f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  t 1f  f  f  f  f  t 1f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 0t 3t 0t 0t 0t 0f  f  f  f  t 1f  f  f  f  f  t 1f  f  f  f  t 0t 0t 0t 0t 3t 0t 0
f  f  f  t 3f  f  f  f  f  f  f  f  t 1t 1t 1t 3t 1t 1t 1f  f  f  f  f  f  f  f  t 3f  f  
f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
2
 120 240
1680 240
[kazkas]
0
[puodukai]
0
[deimantai]
10
  60  600
 660  600
1020  600
1620  600
 900 3000
 420 4200
1380 4200
 660 6000
1140 6000
1680 6000
