[kambario dydis]
1724
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  601320
[tortai]
1
 660 780
[kazkas]
0
[puodukai]
0
[deimantai]
19
  60  600
 420  600
 840  600
  60 2400
 360 2400
 720 2400
 240 4200
 600 4200
 900 4200
  60 6000
 480 6000
 300 7800
 900 7800
 120 9600
 480 9600
 24011400
 66011400
 90011400
 42013200
