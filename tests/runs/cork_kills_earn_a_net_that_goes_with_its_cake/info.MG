Tinklas.MG
