Tortas.MG
