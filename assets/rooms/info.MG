Pirmi þingsniai.MG
Tortø virtuvë.MG
Netikras DROMAS.MG
Puodeliø bokðtas.MG
Didþioji kasykla.MG
