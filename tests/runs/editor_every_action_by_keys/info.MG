Tortas.MG
Kitas.MG
