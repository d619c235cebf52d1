[kambario dydis]
3412
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0f  f  f  f  t 0t 0t 0t 0t 0t 0t 0f  f  f  f  t 0t 0t 0t 3t 0t 0
f  f  f  f  t 3f  f  f  f  f  f  f  t 0f  f  f  f  t 0f  f  f  f  f  f  f  f  f  f  t 0f  f  t 3f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  t 0f  f  f  f  t 0f  f  f  f  f  f  f  f  f  f  t 0f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0f  f  t 3t 0t 0
f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  t 3f  f  f  f  f  f  t 3f  f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 3t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  t 3f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 600
[tortai]
3
 600 420
1320 420
1080 600
[kazkas]
0
[puodukai]
0
[deimantai]
15
  60  600
 660  600
1800  600
 120 2400
 480 2400
 840 2400
1260 2400
1500 2400
1980 2400
  60 4200
 900 4200
1680 4200
 420 6000
1680 6000
1980 6000
