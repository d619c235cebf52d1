[kambario dydis]
1824
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
f  f  t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0f  f  f  
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 2t 2t 3t 0t 0t 0t 0t 0t 0t 3t 2t 2t 0t 0t 0
f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0f  f  f  
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0
f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  t 3t 0t 0t 0t 0t 0t 0t 0f  f  t 3t 0t 0t 0f  
f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
f  f  f  t 3f  f  f  f  f  f  f  f  f  t 3f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  601320
[tortai]
2
 360 600
 360 960
[kazkas]
0
[puodukai]
1
 720 240
[deimantai]
19
 180  600
 780  600
  60 2400
 960 2400
 120 4200
 480 4200
 900 4200
  60 6000
 900 6000
 120 7800
 480 7800
 900 7800
  60 9600
 900 9600
 12011400
 42011400
 90011400
 48013200
 96013200
