"""What things are and look like, one module per kind of thing."""
