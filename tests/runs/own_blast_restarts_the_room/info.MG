Takas.MG
