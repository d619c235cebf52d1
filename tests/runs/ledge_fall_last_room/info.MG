Atbraila.MG
