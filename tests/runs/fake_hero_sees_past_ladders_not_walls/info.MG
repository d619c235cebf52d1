Matymas.MG
