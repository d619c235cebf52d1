[kambario dydis]
1710
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0f  f  f  t 0t 0t 0t 0t 0
t 0t 0t 0t 0t 0t 0t 0t 0t 0f  f  f  t 0t 0t 0t 0t 0
t 0t 0t 0t 0t 0t 0t 0t 0t 0f  f  f  t 0t 0t 0t 0t 0
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 300
[tortai]
0
[kazkas]
0
[puodukai]
0
[deimantai]
4
  60  600
 420  600
 780  600
 600 4800
