Prisilietimas.MG
