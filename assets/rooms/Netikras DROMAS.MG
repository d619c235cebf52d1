[kambario dydis]
3014
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 1t 1t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 1t 1t 0t 0t 0t 0t 0t 0t 0t 2t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 0t 0t 0t 0t 0t 0t 0t 3t 2t 2t 2t 2f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0f  f  t 0t 0t 0t 0t 2t 2t 2t 2t 2t 3t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 2t 2t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 720
[tortai]
0
[kazkas]
2
 480 180
1080 420
[puodukai]
0
[deimantai]
15
  60  600
 360  600
1200  600
1560  600
 120 2400
1140 2400
1620 2400
 120 4200
 780 4200
1620 4200
  60 6000
1020 6000
1680 6000
 720 7200
1680 7200
