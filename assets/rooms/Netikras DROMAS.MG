[kambario dydis]
2010
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 480
[tortai]
0
[kazkas]
1
1020  60
[puodukai]
0
[deimantai]
5
  60  600
  60 2400
1020 2400
 480 4800
1020 4800
