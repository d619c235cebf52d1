[kambario dydis]
1910
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 1t 1t 1t 1t 1t 1f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  t 1t 1t 1t 1t 1t 1f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  t 1t 1t 1t 1t 1t 1f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1t 1
[zmones]
  60  60
[tortai]
1
 780 480
[kazkas]
0
[puodukai]
0
[deimantai]
4
 240  600
 420 1800
 720 3000
1020 4800
