Tolyn.MG
