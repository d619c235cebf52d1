[kambario dydis]
1911
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  f  
f  f  f  f  f  f  f  f  f  t 3f  f  f  f  f  f  f  f  f  
t 0t 0t 0t 0t 0t 3t 0t 0t 0t 3t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  f  t 3f  f  f  t 3f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 0t 0t 0t 3t 0t 0t 0t 3t 0t 0t 0t 3t 0t 0t 0t 0t 0
f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
f  f  f  f  f  t 3f  f  f  f  f  f  f  t 3f  f  f  f  f  
t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0t 0
[zmones]
  60 540
[tortai]
2
 420 300
 660 300
[kazkas]
0
[puodukai]
1
 540 300
[deimantai]
4
  60 1200
1020 1200
 540 5400
1020 5400
