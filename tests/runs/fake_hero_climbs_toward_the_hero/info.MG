Kopecios.MG
