[kambario dydis]
2010
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 480
[tortai]
2
 420 300
1020 300
[kazkas]
0
[puodukai]
0
[deimantai]
4
  60  600
1020  600
 840 4800
1080 4800
