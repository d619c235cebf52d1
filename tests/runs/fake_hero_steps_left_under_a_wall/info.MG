Siena.MG
