[kambario dydis]
4820
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 1t 1t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 1t 1t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 3t 2t 2t 2t 0t 0t 0t 0t 3t 2t 2t 2t 2t 2t 2t 2t 0t 0t 0t 0t 0t 3t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0f  f  t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0f  f  t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0f  f  t 0t 0t 0t 0t 0
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3t 2t 2t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2f  f  t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2f  f  t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 3t 2t 2
f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 2t 2t 2t 2t 2t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 1t 1t 1t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 2t 2t 0t 0t 0t 0f  f  f  t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 0t 0t 0t 0t 3t 2t 2t 2t 2t 2t 2t 0t 0t 0t 3t 2t 2t 2t 2t 2t 2t 2t 3t 2t 2t 2t 2t 2t 2t 2t 2t 2f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  601080
[tortai]
9
 360 240
1320 240
2280 240
1620 420
 600 600
1860 600
1440 960
1920 960
2340 960
[kazkas]
0
[puodukai]
0
[deimantai]
40
  60  600
 360  600
1260  600
1620  600
2460  600
2760  600
 120 2400
1020 2400
1680 2400
2580 2400
  60 4200
 480 4200
 960 4200
1380 4200
2100 4200
2520 4200
2760 4200
 300 6000
 960 6000
1560 6000
2460 6000
2760 6000
  60 7800
 360 7800
 960 7800
1260 7800
1800 7800
2100 7800
2520 7800
2760 7800
 120 9600
 720 9600
1200 9600
2040 9600
2640 9600
 72010800
138010800
198010800
252010800
282010800
