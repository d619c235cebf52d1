[kambario dydis]
2010
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 3f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  t 3f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
[zmones]
  60 120
[tortai]
1
 360 300
[kazkas]
0
[puodukai]
0
[deimantai]
3
 480 1200
  60 3000
1080 3000
