[kambario dydis]
1910
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 3f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0f  f  t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60  60
[tortai]
2
 540 480
 900 480
[kazkas]
0
[puodukai]
0
[deimantai]
3
1020 3000
  60 4800
1080 4800
