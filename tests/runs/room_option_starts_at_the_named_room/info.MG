Pirmas.MG
Antras.MG
Treèias.MG
